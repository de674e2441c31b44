#pragma once

#include "shell/accounts/dialogs/ServerTiles.hpp"

namespace ruvid::shell {

/// The strip of the server window that shows, under a subtitle, the servers that the player has used.
class ServerRecently : public Sprite {
public:
    static constexpr double stripHeight = 223;

    ServerRecently();

    [[nodiscard]] ServerTiles& tiles() const { return *m_tiles; }

private:
    ServerTiles* m_tiles;
};

} // namespace ruvid::shell
