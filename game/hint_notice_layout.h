#pragma once

namespace game {

// The hint notice's designed outer width and the left edge of the answer it names, which is cut at the
// right edge. The base checker measures answers against them without building the notice.
struct HintNoticeLayout {
    static constexpr int OuterWidth = 389;
    static constexpr int AnswerLeft = 24;
};

} // namespace game
