#pragma once
// Gives a scene object a stable name for use as a save name, for objects of
// which a scene holds several.
//
// The identifier is drawn at authoring time and stored with the scene; at run
// time it is only read. Drawing happens only in the editor and only while the
// identifier is not locked: Reset() is the authoring hook that scene builders
// call when they add the component (or reset it), and in a shipped build it
// changes nothing, so builders that run outside the editor set `identifier`
// by hand in the same form (idLength letters from validIdentifierChars).
#include <string>

#include "platform/engine/core/Component.h"

namespace ovrel {

enum class PrependType { None = 0, SceneName = 1, Custom = 2 };

class PersistentIdentifier : public engine::MonoBehaviour {
  public:
    static constexpr int idLength = 10;
    static constexpr const char* validIdentifierChars = "abcdefghijklmnopqrstuvwxyz";

    // When set, the identifier is never redrawn.
    bool lockIdentifier = false;
    PrependType prependType = PrependType::None;
    std::string identifier;
    // The prefix used with PrependType::Custom.
    std::string customPrefix;

    // Custom: customPrefix + "_" + identifier; SceneName: the active scene's
    // name + "_" + identifier; otherwise the identifier alone.
    std::string GetIdentifier() const;
    bool IsIdentifierLocked() const { return lockIdentifier; }

    // In the editor and unlocked: draws idLength random letters until the
    // result differs from the GetIdentifier() of every persistent identifier
    // in the loaded scenes (inactive ones and this one included). Elsewhere it
    // does nothing.
    void GenerateRandomIdentifier();

    // The authoring hook: runs GenerateRandomIdentifier.
    void Reset() { GenerateRandomIdentifier(); }
};

}  // namespace ovrel
