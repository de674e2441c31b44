#pragma once

#include "model/GameWorldModelLocator.hpp"

namespace ruvid::test {

/// A player's progress, for a test to begin from. As it stands, the tutorial is just over.
///
///     start({.cash = 1e30, .shafts = 3, .managed = true});
struct PreparedSave {
    BigDecimal cash;
    BigDecimal superCash;

    /// How many mines the player owns. All are built alike, and the first is on screen.
    int mines = 1;
    int shafts = 1;

    /// Of every station.
    int level = 5;

    /// Whether every station has a manager: the first of its kind in the tables.
    bool managed = false;

    /// How long ago the player left.
    Milliseconds away{};

    /// Any further change to the models, made just before the save is written.
    Callback<void(GameWorldModelLocator&)> edit;

    /// Writes the save. The game must not be running, and the process must be restarted afterwards.
    void write() const;
};

} // namespace ruvid::test
