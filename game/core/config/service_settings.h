/// Values that differ between deployments and so stay out of the code: the text asset "ServiceSettings".
#pragma once

#include <array>
#include <string>
#include <vector>

namespace glint {

struct ServiceSettings {
    /// The base of the remote addresses.
    std::string contentDeliveryUrl;
    /// The salt of the cache files' integrity hash.
    std::string RequestMD5Key;
    /// The public key of `Encrypter::EncryptRSA`, as big-endian hexadecimal digits.
    std::string RSARequestModulus;
    std::string RSARequestExponent;
    /// Mixed into the check values of `EncryptedPlayerPrefs`.
    std::string privateKey;
    std::vector<std::string> keys;
    std::string appIconUrl;
    /// The social network's object ids, for production and for development.
    std::array<std::string, 2> lifeObjectIds, flowerObjectIds;

    /// Read once per run.
    static const ServiceSettings& Instance();
};

}  // namespace glint
