#pragma once

namespace campfire {

// Set for scripted and test runs (--accept-consent): the consent check confirms by itself, as
// the consent screen's button would, because nobody is there to press it.
struct ConsentAutoAccept {
    bool enabled = false;
};

}  // namespace campfire
