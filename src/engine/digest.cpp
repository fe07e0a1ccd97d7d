/*
 * Computes both digests with Nettle in the same steps, set up, feed the message, take 16 bytes,
 * and turns the result into text.
 */
#include "engine/digest.h"

#include <fmt/format.h>
#include <nettle/hmac.h>
#include <nettle/md4.h>

#include <array>
#include <cstdint>

namespace qd {
namespace {

using Digest = std::array<std::uint8_t, 16>;

// The view needs no terminating zero, because callers pass its size separately.
const std::uint8_t* bytes(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

// Two digits per byte keep leading zeros: 10 becomes "0a", so the length is fixed.
std::string hexadecimal(const Digest& digest) { return fmt::format("{:02x}", fmt::join(digest, "")); }

}  // namespace

std::string md4(std::string_view message) {
  md4_ctx context{};
  Digest digest{};
  md4_init(&context);
  md4_update(&context, message.size(), bytes(message));
  md4_digest(&context, digest.size(), digest.data());
  return hexadecimal(digest);
}

std::string hmacMd5(std::string_view message, std::string_view key) {
  hmac_md5_ctx context{};
  Digest digest{};
  hmac_md5_set_key(&context, key.size(), bytes(key));
  hmac_md5_update(&context, message.size(), bytes(message));
  hmac_md5_digest(&context, digest.size(), digest.data());
  return hexadecimal(digest);
}

}  // namespace qd
