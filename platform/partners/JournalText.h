#pragma once
// How the partner stand-ins write arguments into their journals: flags as
// "True"/"False" (as those SDKs print them), and keys never in the clear, only whether one is set.
#include <string>

namespace engine::partners::journal_text {

inline const char* Flag(bool on) {
    return on ? "True" : "False";
}

inline std::string Masked(const std::string& secret) {
    return secret.empty() ? "<empty>" : "<set>";
}

}  // namespace engine::partners::journal_text
