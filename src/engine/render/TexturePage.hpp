#pragma once

#include "platform/core/Callback.hpp"
#include "platform/graphics/Bitmap.hpp"

#include <array>
#include <memory>
#include <string>

namespace ruvid::platform {
class BandDecoder;
class Gpu;
class PolledBands;
class GpuTexture;
} // namespace ruvid::platform

namespace ruvid::engine {

/// One whole picture as the GPU holds it; textures are regions of a page.
///
/// A page keeps its source, and goes to the GPU when it is first drawn. So it comes back by itself after
/// `unload` or the loss of the graphics context, and a game that draws nothing decodes nothing. One that is
/// asked for ahead (`reload`) is decoded on a worker thread while the loop goes on, and is complete before it
/// is first drawn.
class TexturePage {
public:
    /// Each level is half the size of the one before, for drawing small without flicker.
    static constexpr int levels = 3;

    /// From a picture file, at most a phone's screen (`platform::ScreenPicture`). Throws
    /// `platform::PictureError`.
    explicit TexturePage(ByteView file, std::string id = {});
    explicit TexturePage(Bytes&& file, std::string id = {});

    /// From pixels, which may be changed later.
    explicit TexturePage(Bitmap bitmap, std::string id = {});

    ~TexturePage();

    /// Names the picture in messages: its address, as a rule.
    [[nodiscard]] const std::string& id() const { return m_id; }
    void setId(std::string id) { m_id = std::move(id); }

    [[nodiscard]] Size size() const { return m_size; }

    /// The pixels of a page made from a bitmap, for changing those in `area`. Its size must stay.
    [[nodiscard]] Bitmap& edit(const Rect& area);

    /// A copy of the pixels.
    [[nodiscard]] Bitmap decode() const;

    /// The picture file that the page is made from; null for one made from pixels.
    [[nodiscard]] const Bytes* file() const { return m_file.get(); }

    /// Gives the GPU memory back.
    void unload();

    /// Goes to the GPU now, if there is one, rather than in the frame that first needs it. A page from a file
    /// is decoded beside the loop.
    void reload();

    /// Asks for the page ahead, as `reload` does, and `onReady` hears from the loop once it is whole on the
    /// GPU, or clear where its file fails, so that no frame need wait for it. Without a GPU it hears so at
    /// once, and the first frame that draws the page does the work.
    void uploadAhead(Callback<> onReady);

    /// For a page from a file that is wanted before there is a GPU to take it: decodes it whole on a worker
    /// at once, and keeps it until it is first drawn.
    void decodeAhead();

    [[nodiscard]] bool isOnGpu() const;

    /// Likewise, but only if it was on the GPU when the graphics context was lost; false if it was not. A
    /// page from a file comes back a share a turn, as one asked for ahead does, and `onBack` hears from the
    /// loop once it is whole there. Until then no frame is drawn with it.
    bool restore(Callback<> onBack);

    /// Whether it has levels beyond the first. One that is edited has none, as they would be made again and
    /// again.
    [[nodiscard]] bool hasLevels() const { return !m_edited; }

    /// For the renderer: a level of the page on `gpu`, up to date, or null while the page comes back after
    /// the loss of the graphics context, which the first frame that needs it starts unless `restore` did.
    /// Only those that are drawn take memory.
    platform::GpuTexture* upload(platform::Gpu& gpu, int level = 0);

private:
    [[nodiscard]] std::unique_ptr<platform::GpuTexture> makeLevel(platform::Gpu& gpu, int level) const;

    /// Makes a level from the larger one that the GPU holds, and any levels between, far sooner than from the
    /// file. False if it holds none, or cannot.
    bool halveOnGpu(platform::Gpu& gpu, const platform::GpuTexture& texture, int level);

    /// Makes a level from the file or the pixels.
    void fill(platform::GpuTexture& texture, int level);
    void report(const platform::PictureError& error) const;

    void startDecoding(platform::Gpu& gpu);

    /// Whether the page is on its way back to the GPU, where the graphics context that held it is lost.
    [[nodiscard]] bool comesBack(platform::Gpu& gpu);

    /// Uploads the rest of what the worker decodes.
    void finishDecoding();
    void stopDecoding();
    void announceReady();

    std::string m_id;
    Size m_size;
    std::shared_ptr<const Bytes> m_file;
    std::unique_ptr<platform::PolledBands> m_decoding;
    std::unique_ptr<platform::BandDecoder> m_decodedAhead;
    std::vector<Callback<>> m_onReady;
    Bitmap m_bitmap;
    Rect m_changed;
    bool m_edited = false;
    bool m_comingBack = false;
    std::array<std::unique_ptr<platform::GpuTexture>, levels> m_gpuTextures;
};

} // namespace ruvid::engine
