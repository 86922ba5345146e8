/*
 * Wraps OpenSSL for hashing, AES and RSA. Require turns a failed condition into an exception, and
 * Own ties an OpenSSL object to its release function, so such an exception leaks nothing. Both
 * Rijndael directions run through RunRijndael and differ in one flag. EncryptRSA builds its key
 * anew from the service settings on each call.
 */
#include "core/crypto/encrypter.h"

#include <fmt/ranges.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "core/config/service_settings.h"

namespace glint::Encrypter {
namespace {

constexpr int BLOCK_BYTES = 16;

void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(std::string("[Encrypter] ") + problem);
}

// Tests for null before taking ownership, so callers can pass a creation call straight in and use
// the result without a test of their own.
template <class T>
auto Own(T* object, void (*release)(T*)) {
    Require(object != nullptr, "The cipher could not be set up.");
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

std::string AsAscii(std::string_view utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are dropped, so its lead byte
        // alone yields the "?": the two bytes C3 A9 of "é" become one "?", not two.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

Bytes RunRijndael(bool encrypt, ByteView input, ByteView key, ByteView iv, int keySize, int blockSize) {
    Require(blockSize == BLOCK_BYTES * 8, "Only the block size 128 is supported.");
    // A keySize of 256 looks up "aes-256-cbc" and needs a 32-byte key. For a size without such a
    // cipher the lookup gives null, which the next check reports.
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-cbc", keySize).c_str());
    Require(cipher && std::ssize(key) * 8 == keySize, "The key must have the given size: 128, 192 or 256 bits.");
    // OpenSSL receives the key and the vector as bare pointers, so their lengths must be checked
    // before the set-up; a shorter buffer would be read past its end.
    Require(iv.size() == BLOCK_BYTES, "The initialisation vector must be one block long.");

    const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is always enough room.
    Bytes output(input.size() + BLOCK_BYTES);
    int body = 0, tail = 0;
    // The steps must run in this order, and && stops at the first failure. Encrypting 20 bytes
    // puts 16 into body and the padded last block of 16 into tail, so the 36-byte buffer is cut to
    // 32.
    Require(EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt) &&
                EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
                EVP_CipherFinal_ex(context.get(), output.data() + body, &tail),
            "The input does not fit the key.");
    output.resize(body + tail);
    return output;
}

auto BigNumber(const std::string& hex) {
    BIGNUM* number = nullptr;
    // Allocates the number itself because the pointer is null. Text that does not begin with a
    // hexadecimal number leaves it null, and Own raises.
    BN_hex2bn(&number, hex.c_str());
    return Own(number, BN_free);
}

auto PublicKey() {
    const auto modulus = BigNumber(ServiceSettings::Instance().RSARequestModulus);
    const auto exponent = BigNumber(ServiceSettings::Instance().RSARequestExponent);
    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    // The builder keeps just a pointer to each number until OSSL_PARAM_BLD_to_param, so modulus
    // and exponent must live until then.
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_fromdata_init(context.get()) > 0)
        EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get());
    return Own(key, EVP_PKEY_free);
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    std::array<std::uint8_t, 16> digest{};
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr),
            "MD5 is not available.");
    // Two digits per byte keep leading zeros: 0x0A becomes "0a", and the length stays 32.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string CalculateMD5Hash(std::string_view text) {
    // The salt goes on before the conversion, so its own non-ASCII characters are replaced too.
    return Md5Hex(AsAscii(std::string(text) + ServiceSettings::Instance().RequestMD5Key));
}

Bytes EnctrypRijndael(std::string_view input, ByteView key, ByteView iv, int keySize, int blockSize) {
    return RunRijndael(true, Bytes(input.begin(), input.end()), key, iv, keySize, blockSize);
}

std::string DecryptRijndael(ByteView cipherText, ByteView key, ByteView iv, int keySize, int blockSize) {
    const Bytes text = RunRijndael(false, cipherText, key, iv, keySize, blockSize);
    return {text.begin(), text.end()};
}

Bytes EncryptRSA(ByteView input) {
    const auto key = PublicKey();
    const auto context = Own(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    // The encrypted block is as long as the modulus. With 2048 bits that is 256 bytes, of which
    // OAEP with SHA-1 takes 42, leaving at most 214 for the input.
    Bytes output(EVP_PKEY_get_size(key.get()));
    std::size_t length = output.size();
    Require(EVP_PKEY_encrypt_init(context.get()) > 0 &&
                EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) > 0 &&
                EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha1()) > 0 &&
                EVP_PKEY_encrypt(context.get(), output.data(), &length, input.data(), input.size()) > 0,
            "The input is too long for the key.");
    return output;
}

}  // namespace glint::Encrypter
