// A write that puts the in-memory state back when it fails, so lists and indexes never name what the
// files lack.
#pragma once

namespace nsZetTerug {
// The answer of `schrijf`; when it is false, or when `schrijf` raises, `zetTerug` runs first (and the
// exception then passes on).
template <typename Schrijf, typename ZetTerug> bool schrijfOfZetTerug(Schrijf &&schrijf, ZetTerug &&zetTerug) {
    bool gelukt = false;
    try {
        gelukt = schrijf();
    } catch (...) {
        zetTerug();
        throw;
    }
    if (!gelukt)
        zetTerug();
    return gelukt;
}
} // namespace nsZetTerug
