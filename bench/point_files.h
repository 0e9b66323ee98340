#pragma once

#include <string>

namespace qv::bench {

// A comma-delimited file of the given number of points, numbered 1..count in
// shuffled order, written once per count into the temporary folder.
const std::string& CommaFileOf(int count);

}  // namespace qv::bench
