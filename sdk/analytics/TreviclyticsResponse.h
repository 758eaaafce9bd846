#pragma once
// The answers of the publisher's analytics service, and their decoding.
//
// An answer is one JSON object. Its members are matched by key without
// letter case (the first match wins); other members are ignored; a missing
// member, or one that is null, leaves the field at its default (no text, 0,
// false, no map). A known member of another type than its field (a number
// for a text, a fraction or a number beyond int32 for the session number, a
// text for the flag, no object for the remote configuration) makes the whole
// answer malformed, as does a body that is empty or no JSON object.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/TrevicTypes.h"

namespace Orv::TrevicSDK::Runtime::_Treviclytics {

// A text of the wire: absent is JSON null, never "".
using TreviclyticsText = std::optional<std::string>;

class TreviclyticsResponse {
  public:
    virtual ~TreviclyticsResponse() = default;
    TreviclyticsText Error;
};

class TreviclyticsResponseNewSession : public TreviclyticsResponse {
  public:
    TreviclyticsText GaID;
    TreviclyticsText BuID;
    TreviclyticsText DeID;
    TreviclyticsText GeID;
    TreviclyticsText SeID;  // the session identifier
    std::int32_t SeNo = 0;  // the session number
};

class TreviclyticsResponseHandleRemoteConfig : public TreviclyticsResponse {
  public:
    bool T = false;
    TreviclyticsText ExID;
    TreviclyticsText ExIDX;
    // The remote configuration: whole numbers as integers, fractions as
    // double, texts, flags, and nested objects and arrays as JSON trees.
    std::optional<std::map<std::string, _Trevic::TrevicValue>> Rc;
};

class TreviclyticsResponseHandleAttribution : public TreviclyticsResponse {};

class TreviclyticsResponseCustomEvent : public TreviclyticsResponse {};

// Decodes an answer's body into `out` (fresh from its constructor); the
// reason when it is malformed. Never throws.
std::optional<std::string> DecodeResponse(std::string_view body, TreviclyticsResponse& out);
std::optional<std::string> DecodeResponse(std::string_view body, TreviclyticsResponseNewSession& out);
std::optional<std::string> DecodeResponse(std::string_view body, TreviclyticsResponseHandleRemoteConfig& out);

}  // namespace Orv::TrevicSDK::Runtime::_Treviclytics
