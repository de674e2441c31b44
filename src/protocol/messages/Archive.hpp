#pragma once

#include "protocol/codec/Field.hpp"

namespace ruvid::protocol {

// The save archive: the player's progress as one tree. Amounts are decimal texts, read with `toDecimal`;
// times are seconds of the local wall clock, and 0 means none, as it does for the id of a manager.

/// An amount of one item.
struct PsPropInfo {
    static constexpr TypeName typeName{"biz", "PsPropInfo"};

    Field<1, "templateId", int> templateId;
    Field<2, "number", std::string> number;
};

struct PsBoostInfo {
    static constexpr TypeName typeName{"biz", "PsBoostInfo"};

    Field<1, "templateId", int> templateId;
    Field<2, "factor", double> factor;
    Field<5, "invalidTimeSeconds", int> invalidTimeSeconds;
};

/// A hired manager.
struct PsDirectorInfo {
    static constexpr TypeName typeName{"biz", "PsDirectorInfo"};

    Field<1, "id", int> id;
    Field<2, "templateId", int> templateId;
    Field<3, "nameId", int> nameId;
    Field<6, "soldFlag", int> soldFlag;
    Field<4, "readyTimeSeconds", int> readyTimeSeconds;     ///< When the running skill ends.
    Field<5, "invalidTimeSeconds", int> invalidTimeSeconds; ///< When the cool-down ends.
    Field<7, "hireCostNumber", std::string> hireCostNumber;
};

/// The managers of one kind of station in one mine: first those who wait, then those at work.
struct PsDirectorSetInfo {
    static constexpr TypeName typeName{"biz", "PsDirectorSetInfo"};

    Field<11, "hireDirectorTimes", int> hireDirectorTimes;
    Repeated<12, "allDirectors", PsDirectorInfo> allDirectors;
};

struct PsWarehouseInfo {
    static constexpr TypeName typeName{"biz", "PsWarehouseInfo"};

    Field<2, "templateId", int> templateId; ///< The level band.
    Field<3, "assignedDirectorId", int> assignedDirectorId;
    Field<4, "allDirectorSet", PsDirectorSetInfo> allDirectorSet;
    Field<5, "level", int> level;
};

struct PsElevatorInfo {
    static constexpr TypeName typeName{"biz", "PsElevatorInfo"};

    Field<2, "templateId", int> templateId; ///< The level band.
    Field<3, "assignedDirectorId", int> assignedDirectorId;
    Field<4, "allDirectorSet", PsDirectorSetInfo> allDirectorSet;
    Field<5, "boxCashNumber", std::string> boxCashNumber;
    Field<6, "level", int> level;
};

struct PsShaftInfo {
    static constexpr TypeName typeName{"biz", "PsShaftInfo"};

    Field<1, "id", std::int64_t> id;        ///< From 1, at the top.
    Field<2, "templateId", int> templateId; ///< The level band.
    Field<3, "floor", int> floor;
    Field<5, "assignedDirectorId", int> assignedDirectorId;
    Field<6, "boxCashNumber", std::string> boxCashNumber;
    Field<7, "level", int> level;
};

/// The open shafts of a mine, from the top down, and their managers.
struct PsShaftSetInfo {
    static constexpr TypeName typeName{"biz", "PsShaftSetInfo"};

    Repeated<3, "shafts", PsShaftInfo> shafts;
    Field<4, "allDirectorSet", PsDirectorSetInfo> allDirectorSet;
};

struct PsMineInfo {
    static constexpr TypeName typeName{"biz", "PsMineInfo"};

    Field<2, "templateId", int> templateId;
    Field<3, "idleFlag", int> idleFlag; ///< 0 for the mine that the player is in.
    Field<4, "idleCashIps", std::string> idleCashIps;
    Field<5, "activeCashIps", std::string> activeCashIps;
    Field<6, "lastCollectTimeSeconds", int> lastCollectTimeSeconds;
    Field<7, "notCollectedIdleCash", std::string> notCollectedIdleCash;
    Field<8, "level", int> level; ///< The prestige level.
    Field<20, "warehouse", PsWarehouseInfo> warehouse;
    Field<21, "elevator", PsElevatorInfo> elevator;
    Field<22, "shaftSet", PsShaftSetInfo> shaftSet;
    Repeated<23, "boosts", PsBoostInfo> boosts;
};

struct PsContinentInfo {
    static constexpr TypeName typeName{"biz", "PsContinentInfo"};

    Field<2, "templateId", int> templateId;
    Repeated<3, "mines", PsMineInfo> mines;
};

/// The root of the tree.
struct PsArchivedInfo {
    static constexpr TypeName typeName{"biz", "PsArchivedInfo"};

    Field<1, "createTimeSeconds", int> createTimeSeconds;
    Field<2, "characterId", std::int64_t> characterId;
    Repeated<11, "continents", PsContinentInfo> continents;
    Repeated<12, "props", PsPropInfo> props; ///< What each mine has in storage.
    Repeated<13, "boosts", PsBoostInfo> boosts;
};

} // namespace ruvid::protocol
