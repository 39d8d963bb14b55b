#pragma once
// The page arithmetic of a daily-gift track: which entry is today's and which page of the
// grid holds it.
#include <cstddef>

namespace gift_pages {

// The entry of the next claim: claims only advance the count, so a track repeats.
int TodayIndex(int claimCount, int trackLength);

// The first entry of the page that holds today's entry. Every entry shows in its turn, the
// last page part-filled when the track is no whole number of pages; a track shorter than a
// page has the one page.
int PageStart(int claimCount, int trackLength, int pageCount);

}  // namespace gift_pages
