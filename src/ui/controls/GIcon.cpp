/*
 * Loads pictures by two routes: "atf" addresses come as shared packets from the resource manager,
 * and others go through the base loader. The icon remembers the one packet it is counted for and
 * gives it back when the source changes or the icon is destroyed. Off the stage it may keep only
 * the address, from which the picture is loaded again when the icon is shown or drawn.
 */
#include "ui/controls/GIcon.hpp"

#include "framework/log/Log.hpp"
#include "ui/resources/AssetKind.hpp"
#include "ui/resources/ResourceManager.hpp"
#include "ui/style/Placement.hpp"
#include "ui/style/StyleManager.hpp"

#include <utility>

namespace ruvid::ui {

GIcon::GIcon(ImageSource source, Size size, bool autoDispose) : m_autoDispose(autoDispose) {
    resizeWhereGiven(*this, size);
    ImageLoader::setSource(std::move(source));
}

GIcon::~GIcon() {
    // An icon may outlive the manager at shutdown, and then there is no count left to correct.
    if (SingletonFactory::find<ResourceManager>())
        releasePacket();
}

void GIcon::setSource(ImageSource source) {
    // A new source overrides the address kept from leaving the stage. The parameter is a copy, so
    // clearing the member is harmless even when reloadCached passed its value.
    m_cacheUrl.reset();
    if (source == this->source()) {
        // The picture is already there and no load will follow, so waiting callbacks are called
        // now.
        if (isLoaded())
            callLoadCallbacks();
        return;
    }
    ImageLoader::setSource(std::move(source));
    if (!m_delayCommit)
        commit();
}

void GIcon::registCallBack(const Callback<>& onLoadComplete, const Callback<>& onLayout) {
    if (isLoaded()) {
        onLoadComplete();
        onLayout();
        return;
    }
    if (onLoadComplete && std::ranges::find(m_onLoadCompletes, onLoadComplete) == m_onLoadCompletes.end())
        m_onLoadCompletes.push_back(onLoadComplete);
    if (onLayout)
        m_onLayouts.connect(onLayout);
}

void GIcon::callLoadCallbacks() {
    // The list is taken out before the calls. A callback registered meanwhile goes into the fresh
    // list and cannot disturb this loop.
    for (const Callback<>& callback : std::exchange(m_onLoadCompletes, {}))
        callback();
}

void GIcon::setFragment(bool fragment) {
    if (fragment && !m_fragmentMark) {
        // Made when first wanted and only shown or hidden afterwards, so its measure comes from
        // the icon's size at that moment: 96 gives 24.
        m_fragmentMark =
            StyleManager::createImage("icon_fragment", {std::trunc(width() / 4), std::trunc(height() / 4)});
        if (m_fragmentMark)
            addChild(m_fragmentMark);
    }
    if (m_fragmentMark)
        m_fragmentMark->setVisible(fragment);
}

void GIcon::load(const std::string& address) {
    const AssetName file(address);
    if (file.extension != "atf") {
        ImageLoader::load(address);
        return;
    }
    // An address without a file name requests nothing, but still clears the old picture below.
    if (!file.stem.empty())
        ResourceManager::loadPacket(address, {this, [this, address](const PacketPtr& packet) {
                                                  onPacket(address, packet->texture());
                                              }});
    // A recycled row must not show the last item's picture while it waits for its own.
    if (!isLoaded())
        showTexture(nullptr);
}

void GIcon::onPacket(const std::string& address, TexturePtr texture) {
    // A recycled icon may have a new source by the time the packet arrives. The late packet is
    // dropped before it is counted, so nothing needs releasing.
    if (source() != ImageSource(address) || isLoaded())
        return;
    if (!texture)
        Log::error(nullptr, address);

    // Counted before the old one is released, which may be this very packet.
    ResourceManager::usePacket(address);
    releasePacket();
    m_usedPacket = address;
    if (texture)
        finishOnGpu(std::move(texture));
    else
        finishLoad(nullptr);
}

void GIcon::onLoadFailed() {
    ImageLoader::onLoadFailed();
    Log::error(this, "ioError:", std::get<std::string>(source()));
}

void GIcon::showTexture(TexturePtr texture) {
    // A packet stays counted while the source is still its address; showing anything for another
    // source gives it back. A null texture leaves the load callbacks waiting.
    if (m_usedPacket && source() != ImageSource(*m_usedPacket))
        releasePacket();
    ImageLoader::showTexture(texture);
    if (texture)
        callLoadCallbacks();
}

void GIcon::releasePacket() {
    // Emptying the member first makes a second call do nothing, so one use is given back once.
    if (const auto address = std::exchange(m_usedPacket, std::nullopt))
        ResourceManager::removePacket(*address);
}

void GIcon::layout() {
    ImageLoader::layout();
    m_onLayouts.emit();
}

void GIcon::onRemovedFromStage() {
    // Only a source given as an address can be fetched again, so other kinds are kept. The address
    // is copied before unloading because the pointer refers into the source itself.
    if (const auto* address = std::get_if<std::string>(&source()); address && m_autoDispose) {
        m_cacheUrl = *address;
        unload();
    }
}

void GIcon::onAddedToStage() {
    ImageLoader::onAddedToStage();
    // An icon that enters the stage hidden keeps waiting, and its first draw starts the reload
    // instead.
    if (isShown())
        reloadCached();
}

void GIcon::draw(engine::Painter& painter) {
    ImageLoader::draw(painter);
    reloadCached();
}

void GIcon::reloadCached() {
    if (m_cacheUrl)
        setSource(*m_cacheUrl);
}

} // namespace ruvid::ui
