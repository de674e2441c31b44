#pragma once

#include "framework/models/ModelStoreable.hpp"

#include <map>

namespace ruvid::ui {

/// For each alert id, whether the player wants to see that alert again. They do until they say otherwise.
class AlertModelLocator : public ModelStoreable<AlertModelLocator> {
public:
    AlertModelLocator() : ModelStoreable("alertModel") {}

    [[nodiscard]] bool getState(int alertID) const;

    /// Saves at once.
    void changeState(int alertID, bool showAgain);

    /// Calls `listener` now, and after each change of that flag.
    void bind(int alertID, const Property<bool>::Listener& listener);

    void load(const platform::StoreData& data) override;
    void save(platform::StoreData& data) override;

private:
    Property<bool>& flag(const std::string& key) { return m_alertMap.try_emplace(key, true).first->second; }

    std::map<std::string, Property<bool>> m_alertMap;
};

} // namespace ruvid::ui
