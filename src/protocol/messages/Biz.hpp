#pragma once

#include "protocol/messages/Archive.hpp"

namespace ruvid::protocol {

/// The player's character on the game server.
struct PsCharacterInfo {
    static constexpr TypeName typeName{"biz", "PsCharacterInfo"};

    Field<1, "id", std::int64_t> id;
    Field<2, "nickname", std::string> nickname;
};

/// Comes unasked, in any reply.
struct ScBizCharacterInfo {
    static constexpr TypeName typeName{"biz", "ScBizCharacterInfo"};

    Field<1, "characterInfo", PsCharacterInfo> characterInfo;
};

/// Uploads the save archive.
struct CsBizSaveArchived {
    static constexpr TypeName typeName{"biz", "CsBizSaveArchived"};

    Field<1, "archivedInfo", PsArchivedInfo> archivedInfo;
};

struct ScBizSaveArchived {
    static constexpr TypeName typeName{"biz", "ScBizSaveArchived"};
};

/// Asks for the archive that was last uploaded.
struct CsBizLoadArchived {
    static constexpr TypeName typeName{"biz", "CsBizLoadArchived"};
};

struct ScBizLoadArchived {
    static constexpr TypeName typeName{"biz", "ScBizLoadArchived"};

    Field<1, "archivedInfo", PsArchivedInfo> archivedInfo;
};

} // namespace ruvid::protocol
