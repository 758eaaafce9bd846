#pragma once
// Base of every saved record. A record is a plain class with serialisable
// fields that names them once with ENGINE_JSON_FIELDS (see
// platform/engine/io/Json.h); SaveUtility writes and reads it as one JSON object.
// The base has no fields and no operations.
#include "platform/engine/io/Json.h"

namespace ovrel {

struct SaveData {};

}  // namespace ovrel
