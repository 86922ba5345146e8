/// Who a player is: the identity part of the player record, and of friends.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/assets.h"

namespace glint {

enum class Currency { USD, EUR };

class FacebookUser {
public:
    static constexpr const char* ANONYMOUS_FBID = "Anonymous";

    /// Names the save file.
    std::string FBUserID;
    std::string Name = "Player";
    std::int64_t Score = 0;
    std::string FirstName = "Player";
    std::string LastName;
    std::string AvatarURL;
    SpritePtr Avatar;
    bool IsAppFriend = false;
    Currency LocalCurrency = Currency::USD;
    float ExchangeRate = 0;

    /// Takes over everything but the id and the score.
    void GetFBDataFromUser(const FacebookUser& other) {
        FacebookUser identity = other;
        identity.FBUserID = FBUserID;
        identity.Score = Score;
        *this = identity;
    }
};

}  // namespace glint
