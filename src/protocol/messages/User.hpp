/*
 * Declares the messages that sign a player up, sign one in and tie an outside account to the
 * player. They hold data only: the codec derives reading, writing and the text form from the
 * members. A tag identifies a field on the wire, while the order of declaration decides the order
 * of writing, so the two can change independently.
 */
#pragma once

#include "protocol/codec/Field.hpp"
#include "protocol/tables/Kinds.hpp"

namespace ruvid::protocol {

/// The player's account on the game server.
struct PsUserInfo {
    // Being static, this is not counted as a field, yet a struct needs it to qualify as a
    // `Record`.
    static constexpr TypeName typeName{"user", "PsUserInfo"};

    Field<1, "id", std::int64_t> id;
    Field<2, "username", std::string> username;
};

struct PsDeviceInfo {
    static constexpr TypeName typeName{"user", "PsDeviceInfo"};

    Field<1, "deviceId", std::string> deviceId;
    Field<2, "runtimeDevice", std::string> runtimeDevice;
    Field<3, "operatingSystem", std::string> operatingSystem;
    Field<4, "resolution", std::string> resolution;
    Field<5, "networkType", std::string> networkType;
    Field<6, "mno", std::string> mno;
    Field<7, "appVersion", std::string> appVersion;
    Field<8, "browserInfo", std::string> browserInfo;
    Field<9, "flashPlayerVersion", std::string> flashPlayerVersion;
};

/// An account elsewhere that is tied to the player.
struct PsUserSocialConnData {
    static constexpr TypeName typeName{"user", "PsUserSocialConnData"};

    // Travels as a 32-bit number; one that the enumeration does not list is kept as it came.
    Field<1, "providerId", PeSocialProvider> providerId;
    Field<2, "providerUserId", std::string> providerUserId;
    // Masked only in the text form; `writeExternal` sends the real value.
    Field<3, "accessToken", std::string, Secrecy::Secret> accessToken;
    Field<4, "secret", std::string, Secrecy::Secret> secret;
    Field<5, "providerZoneId", std::string> providerZoneId;
    Field<6, "displayName", std::string> displayName;
};

struct CsUserSignUp {
    static constexpr TypeName typeName{"user", "CsUserSignUp"};

    // Written as a length and the encoded record. Once set it is sent even if empty, and `has()`
    // tells that from an unset one.
    Field<1, "deviceInfo", PsDeviceInfo> deviceInfo;
};

struct ScUserSignUp {
    static constexpr TypeName typeName{"user", "ScUserSignUp"};

    Field<1, "userInfo", PsUserInfo> userInfo;
};

/// Sent once a launch, with the device's identifier and the credential derived from it.
struct CsUserSignIn {
    static constexpr TypeName typeName{"user", "CsUserSignIn"};

    Field<1, "username", std::string> username;
    // A set password logs as "***", an unset one not at all.
    Field<2, "password", std::string, Secrecy::Secret> password;
    Field<3, "deviceInfo", PsDeviceInfo> deviceInfo;
};

struct ScUserSignIn {
    static constexpr TypeName typeName{"user", "ScUserSignIn"};

    Field<1, "userInfo", PsUserInfo> userInfo;
};

struct CsUserSocialConnect {
    static constexpr TypeName typeName{"user", "CsUserSocialConnect"};

    Field<1, "connDataInfo", PsUserSocialConnData> connDataInfo;
};

struct ScUserSocialConnect {
    static constexpr TypeName typeName{"user", "ScUserSocialConnect"};

    Field<1, "connDataInfo", PsUserSocialConnData> connDataInfo;
};

} // namespace ruvid::protocol
