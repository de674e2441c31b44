#pragma once

#include "protocol/codec/Field.hpp"
#include "protocol/tables/Kinds.hpp"

namespace ruvid::protocol {

/// A template that managers are hired from.
struct PsCfgDirector {
    static constexpr TypeName typeName{"metadata", "PsCfgDirector"};

    Field<1, "id", int> id;
    Field<2, "name", std::string> name;
    Field<3, "directorType", WorkerType> directorType;
    Field<4, "qualityLevel", int> qualityLevel;
    Field<5, "qualityName", std::string> qualityName;
    Field<6, "effectTips", std::string> effectTips;
    Field<7, "effectType", DirectorEffectType> effectType;
    Field<8, "effectNumber", double> effectNumber; ///< The factor while the skill runs.
    Field<9, "durationTimeSeconds", int> durationTimeSeconds;
    Field<10, "cdTimeSeconds", int> cdTimeSeconds; ///< Counted from the end of the skill.
    Field<11, "avatarRes", int> avatarRes;
    Field<12, "skillIconRes", int> skillIconRes;
};

/// A name that a manager can be given, with an id from 1 to 255.
struct PsCfgDirectorName {
    static constexpr TypeName typeName{"metadata", "PsCfgDirectorName"};

    Field<1, "id", int> id;
    Field<2, "name", std::string> name;
};

} // namespace ruvid::protocol
