#pragma once

#include "framework/models/IStoreable.hpp"
#include "framework/models/Model.hpp"
#include "framework/system/SystemManager.hpp"

namespace ruvid::framework {

/// The one instance of a model that outlasts the run. It is loaded as soon as it is made and again on each
/// activation, and saved on deactivation, on exit and by `SystemManager::saveModel`.
///
///     class SoundConfig : public ModelStoreable<SoundConfig> {
///         SoundConfig() : ModelStoreable("soundconfig") {}
template <typename Self>
class ModelStoreable : public Model, public IStoreable, public Singleton<Self> {
public:
    ~ModelStoreable() override { SystemManager::removeStoreable(*this); }

    [[nodiscard]] const std::string& path() const final { return m_path; }
    void load(const platform::StoreData&) override {}
    void save(platform::StoreData&) override {}

    /// Also ends the loading and saving, even of a persistent model.
    void dispose() override {
        Model::dispose();
        SystemManager::removeStoreable(*this);
    }

protected:
    explicit ModelStoreable(std::string path) : m_path(std::move(path)) {}

    void onCreate() override { SystemManager::addStoreable(*this); }

private:
    std::string m_path;
};

} // namespace ruvid::framework

namespace ruvid {
using framework::ModelStoreable;
}
