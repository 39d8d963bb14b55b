#pragma once
// Which road a tapped catalogue picture takes: a pure decision, so that its table can be
// checked without a scene.

enum class ShowGraphRoute {
    CompleteTips,   // finished: the tips panel, then the finished card
    VideoNow,       // ad-locked: a rewarded video at once
    VideoNowQuiet,  // the same for the auto-play, without the loading panel
    AdsCard,        // ad-locked: the card's ad-unlock view
    Loading,        // not started: the loading panel and the card's loading view
    ContinueTips,   // started: the tips panel, then the loading view
};

struct ShowGraphFacts {
    bool hasRecord = false;
    float fraction = 0;
    bool dailyNeedsAds = false;  // a daily picture ("Daily_" suffix) the daily table locks
    bool adsKind = false;        // the entry's unlock kind is ads
    bool adsGet = false;         // unlocked by a video before
    bool adsGetGraphDirect = false;
    bool autoPlay = false;
};

inline ShowGraphRoute DecideShowGraph(const ShowGraphFacts& f) {
    if (f.hasRecord && f.fraction >= 1) return ShowGraphRoute::CompleteTips;
    bool needsAds = (f.dailyNeedsAds || f.adsKind) && !(f.hasRecord && f.adsGet);
    if (needsAds) {
        if (f.adsGetGraphDirect) return ShowGraphRoute::VideoNow;
        if (f.autoPlay) return ShowGraphRoute::VideoNowQuiet;
        return ShowGraphRoute::AdsCard;
    }
    if (!f.hasRecord || f.fraction == 0) return ShowGraphRoute::Loading;
    return ShowGraphRoute::ContinueTips;
}
