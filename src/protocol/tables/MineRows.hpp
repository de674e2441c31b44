#pragma once

#include "protocol/codec/Field.hpp"
#include "protocol/tables/Kinds.hpp"

namespace ruvid::protocol {

/// A mine of the world map. Mines open in the order of their table.
struct PsCfgMine {
    static constexpr TypeName typeName{"metadata", "PsCfgMine"};

    Field<1, "id", int> id;
    Field<2, "continentId", int> continentId;
    Field<3, "enabledFlag", int> enabledFlag; ///< The mine is listed only when this is not 0.
    Field<4, "name", std::string> name;
    Field<5, "unlockPropId", int> unlockPropId;
    Field<6, "unlockPropNumber", std::string> unlockPropNumber; ///< Cash for opening the mine.
    Field<7, "mineralType", int> mineralType;                   ///< The ore, 1 to 5.
    Field<8, "posX", int> posX;
    Field<9, "posY", int> posY;
    Field<10, "pictureRes", int> pictureRes;
    Field<11, "prodPropId", int> prodPropId; ///< The item that its cash counts as.
};

/// A shaft, the same in every mine of a continent. Its texts are amounts, read with `toDecimal`.
struct PsCfgMineShaft {
    static constexpr TypeName typeName{"metadata", "PsCfgMineShaft"};

    Field<1, "id", int> id;
    Field<2, "continentId", int> continentId;
    Field<3, "floor", int> floor; ///< From 1, at the top.
    Field<4, "upgradePropNumberFactor", std::string> upgradePropNumberFactor;
    Field<5, "unlockPropId", int> unlockPropId;                 ///< Not 0 when a count-down comes first.
    Field<6, "unlockPropNumber", std::string> unlockPropNumber; ///< Cash for starting the count-down.
    Field<7, "unlockTimeSeconds", int> unlockTimeSeconds;
    Field<8, "unlockInstantlySuperPropNumber", std::string> unlockInstantlySuperPropNumber;
    Field<12, "newPropId", int> newPropId;
    Field<13, "newPropNumber", std::string> newPropNumber; ///< Cash for opening the shaft.
    Field<9, "ruvidCapacityFactor", std::string> ruvidCapacityFactor;
    Field<10, "floorDistance", int> floorDistance; ///< From the floor above.
};

/// A band of levels of one kind of station. It lasts until the next row of that kind begins.
struct PsCfgWorkplaceBoost {
    static constexpr TypeName typeName{"metadata", "PsCfgWorkplaceBoost"};

    Field<1, "id", int> id;
    Field<2, "type", WorkerType> type;
    Field<3, "beginLevel", int> beginLevel;
    Field<4, "bonusPropId", int> bonusPropId;
    Field<5, "bonusPropNumber", std::string> bonusPropNumber; ///< Super cash.
    Field<6, "workers", int> workers;
    Field<7, "walkingSpeed", double> walkingSpeed;
    Field<8, "walkingDistance", double> walkingDistance;
    Field<9, "workerRes", int> workerRes;
    Field<10, "shaftLightRes", int> shaftLightRes;
    Field<11, "shaftStorageBoxRes", int> shaftStorageBoxRes;
    Field<12, "shaftBgRes", int> shaftBgRes;
};

/// A prestige level of a mine. A new mine has level 1.
struct PsCfgMinePrestige {
    static constexpr TypeName typeName{"metadata", "PsCfgMinePrestige"};

    Field<1, "id", int> id;
    Field<2, "mineId", int> mineId;
    Field<3, "level", int> level;
    Field<4, "incomeFactor", double> incomeFactor;
    Field<5, "unlockPropId", int> unlockPropId;
    Field<6, "unlockPropNumber", std::string> unlockPropNumber; ///< Cash for moving to this level.
    Field<7, "bonusPropId", int> bonusPropId;
    Field<8, "bonusPropNumber", std::string> bonusPropNumber; ///< Super cash for reaching it.
};

/// A numbered tuning value.
struct PsCfgEnvPair {
    static constexpr TypeName typeName{"metadata", "PsCfgEnvPair"};

    Field<1, "id", int> id;
    Field<2, "value", std::string> value;
};

struct PsCfgContinent {
    static constexpr TypeName typeName{"metadata", "PsCfgContinent"};

    Field<1, "id", int> id;
    Field<2, "name", std::string> name;
    Field<3, "unlockPropId", int> unlockPropId;
    Field<4, "unlockPropNumber", std::string> unlockPropNumber;
};

struct PsCfgFormula {
    static constexpr TypeName typeName{"metadata", "PsCfgFormula"};

    Field<1, "id", int> id;
    Field<2, "name", std::string> name;
};

} // namespace ruvid::protocol
