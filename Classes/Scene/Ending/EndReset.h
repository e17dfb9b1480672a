#pragma once

namespace mirthvale {

/// Ends the story from its last popup: forgets the progress and goes home.
void endReset();

}  // namespace mirthvale
