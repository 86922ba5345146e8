/// Names the parsed-document type without pulling in its slow header.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace glint {

using Json = nlohmann::ordered_json;

}  // namespace glint
