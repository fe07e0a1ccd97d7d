// Message digests, as 32 lower-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace qd {

std::string md4(std::string_view message);
std::string hmacMd5(std::string_view message, std::string_view key);

}  // namespace qd
