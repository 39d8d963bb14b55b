/*
 * Maps a claim count onto a repeating track: with 30 entries and pages of 15, count 47 gives entry
 * 17 and page start 15.
 */
#include "screens/home/gift/GiftPages.h"

namespace gift_pages {

int TodayIndex(int claimCount, int trackLength) {
    if (trackLength <= 0) return 0;
    const int i = claimCount % trackLength;
    // The remainder keeps the sign of the count in C++, so -1 on a track of 30 wraps to 29.
    return i < 0 ? i + trackLength : i;
}

int PageStart(int claimCount, int trackLength, int pageCount) {
    if (pageCount <= 0) return 0;
    return pageCount * (TodayIndex(claimCount, trackLength) / pageCount);
}

}  // namespace gift_pages
