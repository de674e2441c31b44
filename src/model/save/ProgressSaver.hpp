#pragma once

#include "platform/core/SingletonFactory.hpp"

namespace ruvid::model {

/// Makes every save a whole one. Whoever asked for it, its one transaction also holds the wallet, the live
/// state of the shown mine and the records of all mines and regions, as they are at that moment. So a crash
/// never parts a purchase from its price.
///
/// It comes into being with the wallet, and reads the whole save then: ask for the wallet before anything is
/// stored, so that a damaged save is found while it is still untouched.
class ProgressSaver : public Singleton<ProgressSaver> {
public:
    /// Saves when this turn of the loop ends, so never in the middle of a purchase.
    static void saveSoon();

    /// Saves now, and tells whether that worked. For what was paid with real money.
    static bool saveNow();

private:
    void onCreate() override;
    void collect();
    void onSaved() { m_playerWarned = false; }
    void warnPlayer();

    bool m_playerWarned = false;
};

} // namespace ruvid::model
