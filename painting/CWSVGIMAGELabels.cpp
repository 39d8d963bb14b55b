// The layer's side of the number-label search: which regions, on which thread, and how the
// results are published.
#include <thread>

#include "data/GConfigure.h"
#include "engine/log/Log.h"
#include "painting/CWSVGIMAGE.h"
#include "painting/JobWork.h"
#include "painting/SVGGraphData.h"

namespace Calderwyn {

namespace {

struct SearchParams {
    float svgWidth, svgHeight;
    LabelForm form;
};

std::vector<SVGColorBlock*> Numbered(const SVGLayerModel& model) {
    std::vector<SVGColorBlock*> out;
    for (const GroupPtr& g : model.ListGroup)
        if (IsNumberedColor(g->c))
            for (const BlockPtr& b : g->ListBlock) out.push_back(b.get());
    return out;
}

// Makes at most two passes over the region's mask mesh, then settles for a fallback point. A
// caller that passes doubleStep as true gets a single pass. A null token means the search cannot
// be cancelled.
void SearchBlock(SVGColorBlock& block, float step, float minInterval, bool doubleStep,
                 const SearchParams& params, const LabelSearchToken* token) {
    const std::vector<strPair> edges = OutlineEdges(block);
    for (;;) {
        const LabelPass pass = SearchLabelPass(params.form, block.vectorsMask, edges, step,
                                               minInterval, params.svgWidth, params.svgHeight);
        // Tested between the pass and the write, so a cancel that arrives during the pass discards
        // its result and the region keeps the label it had.
        if (token && token->cancelled()) return;
        if (pass.found) {
            block.SetDot(pass.point, pass.radius);
            return;
        }
        engine::Log::Info("Can't find dot" + ColorText(block.group ? block.group->c : Color()) +
                          " " + std::to_string(block.BlockID));
        // The fallback radius of 0.1 is above zero, so LabelsDone counts the region as finished
        // although no pass found a point.
        if (doubleStep) {
            block.SetDot(FallbackLabelPoint(block), 0.1f);
            return;
        }
        doubleStep = true;
        // The second pass samples more coarsely but accepts a smaller interval: a step of 8 with
        // an interval of 4 becomes 16 with 2.
        step *= 2;
        minInterval /= 2;
    }
}

void RunCalcDot(const SVGLayerModel& model, float step, float minInterval,
                const SearchParams& params, const LabelSearchToken* token) {
    for (SVGColorBlock* b : Numbered(model)) {
        if (token && token->cancelled()) return;
        SearchBlock(*b, step, minInterval, false, params, token);
    }
}

}  // namespace

std::vector<SVGColorBlock*> CWSVGIMAGE::NumberedBlocks() const {
    return Numbered(*model_);
}

// SearchBlock reads vectorsMask and never builds it, so this has to run before a search starts.
void CWSVGIMAGE::CalcNumberedMasks() {
    for (SVGColorBlock* b : NumberedBlocks()) CalcBlockToMask(*b);
}

void CWSVGIMAGE::CalcDot(float step, float minInterval) {
    RunCalcDot(*model_, step, minInterval, {svgWidth, svgHeight, labelForm}, nullptr);
}

void CWSVGIMAGE::CalcDotWithBlock(SVGColorBlock& block, float step, float minInterval,
                                  bool doubleStep) {
    SearchBlock(block, step, minInterval, doubleStep, {svgWidth, svgHeight, labelForm}, nullptr);
}

// The returned token is the one kept in search_, so a later CancelLabelSearch or a new search also
// cancels it for the caller.
std::shared_ptr<LabelSearchToken> CWSVGIMAGE::StartCalcDot(float step, float minInterval) {
    CancelLabelSearch();
    auto token = std::make_shared<LabelSearchToken>();
    search_ = token;
    // Copied before the thread starts, so the thread never reads the layer itself and later
    // changes to its size or form do not reach a running search.
    const SearchParams params{svgWidth, svgHeight, labelForm};
    // Detached: the thread owns what it reads (the model and the token), so nothing waits for
    // it and nothing it touches goes away under it.
    std::thread([model = model_, token, step, minInterval, params]() mutable {
        RunCalcDot(*model, step, minInterval, params, token.get());
        model.reset();  // before anyone waiting on the token looks at the model again
        token->Finish();
    }).detach();
    return token;
}

void CWSVGIMAGE::JobCalcDot(float step, float minInterval) {
    CancelLabelSearch();
    auto token = std::make_shared<LabelSearchToken>();
    search_ = token;
    JobWork::JobCalcDot(NumberedBlocks(), step, minInterval, svgWidth, svgHeight, labelForm,
                        token.get());
    token->Finish();
}

// Both branches return a token, so the caller can wait the same way: the job branch has already
// done the work and hands back a fresh token that is finished.
std::shared_ptr<LabelSearchToken> CWSVGIMAGE::StartLabelSearch(float step, float minInterval) {
    if (GConfigure* config = GConfigure::ShareInstance.Get(); config && config->UseJobs) {
        JobCalcDot(step, minInterval);
        auto done = std::make_shared<LabelSearchToken>();
        done->Finish();
        return done;
    }
    return StartCalcDot(step, minInterval);
}

// Cached regions are matched by colour and id. The others are searched on the calling thread
// without a token, so this returns only when every numbered region has been handled.
void CWSVGIMAGE::ReadDot(const SVGGraphData* cache, float step, float minInterval) {
    for (SVGColorBlock* b : NumberedBlocks()) {
        const SVGColorBlock* cached =
            cache && b->group ? cache->FindBlock(b->group->c, b->BlockID) : nullptr;
        if (cached)
            b->SetDot(cached->dotPos(), cached->dotRadius());
        else
            CalcDotWithBlock(*b, step, minInterval, false);
    }
}

// Letting go of search_ does not end the thread, which holds its own reference to the token and
// stops at its next check.
void CWSVGIMAGE::CancelLabelSearch() {
    if (search_) search_->Cancel();
    search_.reset();
}

bool CWSVGIMAGE::LabelsDone() const {
    for (const SVGColorBlock* b : NumberedBlocks())
        if (!(b->dotRadius() > 0)) return false;
    return true;
}

void CWSVGIMAGE::OnDestroy() {
    CancelLabelSearch();
    MaskableGraphic::OnDestroy();
}

}  // namespace Calderwyn
