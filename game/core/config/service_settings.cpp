/*
 * Loads the deployment's settings from a JSON asset on first use and then keeps returning the same
 * object, held in an optional that World stores as a service.
 */
#include "core/config/service_settings.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace glint {

const ServiceSettings& ServiceSettings::Instance() {
    auto& settings = World::Service<std::optional<ServiceSettings>>();
    if (!settings) {
        const Data file = Data::Load("ServiceSettings.json");
        // C++ requires designated initialisers to follow the order of declaration, so a new field
        // goes at the same place here as in the struct.
        settings = {.contentDeliveryUrl = file["contentDeliveryUrl"].Text(),
                    .RequestMD5Key = file["RequestMD5Key"].Text(),
                    .RSARequestModulus = file["RSARequestModulus"].Text(),
                    .RSARequestExponent = file["RSARequestExponent"].Text(),
                    .privateKey = file["privateKey"].Text(),
                    .keys = Read<std::vector<std::string>>(file["keys"]),
                    .appIconUrl = file["appIconUrl"].Text(),
                    .lifeObjectIds = Read<std::array<std::string, 2>>(file["lifeObjectIds"]),
                    .flowerObjectIds = Read<std::array<std::string, 2>>(file["flowerObjectIds"])};
    }
    return *settings;
}

}  // namespace glint
