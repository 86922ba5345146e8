/// The salted hash that guards cached documents, and the ciphers for talking to a server.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The ciphers raise `std::runtime_error` for unusable keys, sizes or input.
namespace glint::Encrypter {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The plain MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// Salted. Every character outside ASCII is hashed as "?".
std::string CalculateMD5Hash(std::string_view text);

/// CBC with PKCS #7 padding. Sizes are in bits; only the block size 128 is supported.
Bytes EnctrypRijndael(std::string_view input, ByteView key, ByteView iv, int keySize, int blockSize);
std::string DecryptRijndael(ByteView cipherText, ByteView key, ByteView iv, int keySize, int blockSize);

/// OAEP with SHA-1, under the public key of the service settings.
Bytes EncryptRSA(ByteView input);

}  // namespace glint::Encrypter
