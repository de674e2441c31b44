/*
 * Gets a window's texture group ready before the window opens and gives its atlases back after it
 * closes. loadTexture finds the group and then loads it, reloads its disposed atlases, or goes
 * straight on; each path leads to onTextureLoaded, which registers the window as a user of the
 * atlases and calls the completion listener. onClose withdraws that registration.
 */
#include "ui/windows/TextureWindow.hpp"

#include "config/GameConfig.hpp"
#include "config/constants/ReportType.hpp"
#include "framework/system/SystemManager.hpp"
#include "framework/text/StringUtil.hpp"
#include "ui/resources/ResourceManager.hpp"

#include <utility>

namespace ruvid::ui {

namespace {

struct Portal : Singleton<Portal> {
    TextureWindow::LoadReporter report;
};

} // namespace

void TextureWindow::setLoadReporter(LoadReporter reporter) {
    Portal::instance().report = std::move(reporter);
}

TextureWindow::TextureWindow(TextureSource textureSource, std::optional<ResourceName> textureID,
                             bool autoDisposeTexture)
    : m_textureSource(std::move(textureSource)),
      m_textureID(std::move(textureID)),
      m_autoDisposeTexture(autoDisposeTexture) {}

void TextureWindow::loadTexture(Listener onComplete, Progress onProgress) {
    m_onLoadComplete = std::move(onComplete);
    m_onLoadProgress = std::move(onProgress);
    // Fixes the name at the first load: a window id that changes later no longer picks another
    // group.
    m_textureID = groupName();
    if (!m_resource)
        m_resource = ResourceManager::getTextureResource(groupName());

    if (!isLoaded()) {
        reportLoad(ReportType::STEP_START);
        m_resource =
            ResourceManager::loadResource(groupName(), {this, &TextureWindow::onProgress}, m_textureSource);
        onTextureLoadStart();
    } else if (m_resource && m_autoDisposeTexture && m_resource->textureDisposed()) {
        m_resource->reLoadTextureAtlases({this, &TextureWindow::onTextureLoaded});
    } else {
        onTextureLoaded();
    }
}

bool TextureWindow::isLoaded() const {
    // No files count as loaded even when no group has that name, so m_resource can still be null
    // in onTextureLoaded.
    if (m_textureSource.empty())
        return true;
    const auto group = m_resource ? m_resource : ResourceManager::getTextureResource(groupName());
    return group && group->isLoaded();
}

void TextureWindow::onTextureLoading(double progress, std::string_view message) {
    m_onLoadProgress(progress, message);
}

void TextureWindow::onTextureLoaded() {
    if (m_needsAllTextures && m_resource && !m_resource->isComplete()) {
        onTexturesMissing();
        m_resource->requireComplete();
    }
    if (m_resource && m_autoDisposeTexture)
        m_resource->useTextureAtlases(this);
    // The member is emptied before the call, so a listener that calls loadTexture again does not
    // have its new listener wiped.
    std::exchange(m_onLoadComplete, {})(*this);
    reportLoad(ReportType::STEP_SUCCESS);
}

void TextureWindow::onClose() {
    if (m_resource && m_autoDisposeTexture && m_resource->unLoadTextureAtlases(this))
        SystemManager::gc();
}

void TextureWindow::onProgress(double progress) {
    onTextureLoading(progress);
    // Loading reports its end as progress: 0.5 is passed on, while 1 is passed on and then
    // finishes the load.
    if (progress >= 1)
        onTextureLoaded();
}

void TextureWindow::reportLoad(std::string_view step) const {
    if (config::GameConfig::instance().platform > 0 && !m_textureSource.empty())
        Portal::instance().report(ReportType::LP_TEXTURE_LOADING, step,
                                  StringUtil::join(m_textureSource, ","));
}

ResourceName TextureWindow::groupName() const {
    return m_textureID.value_or(windowID().value);
}

} // namespace ruvid::ui
