#include "MaxRectsBin.h"

#include <algorithm>

namespace cartolo {

namespace {

struct Score {
    double primary;
    double secondary;
};

template<MaxRectsBin::Rule rule>
Score score(const Rect &free, double fw, double fh)
{
    const double lw = free.width - fw;
    const double lh = free.height - fh;
    if constexpr (rule == MaxRectsBin::Rule::bestShortSide)
        return {std::min(lw, lh), std::max(lw, lh)};
    else if constexpr (rule == MaxRectsBin::Rule::bestLongSide)
        return {std::max(lw, lh), std::min(lw, lh)};
    else if constexpr (rule == MaxRectsBin::Rule::bestArea)
        return {free.width * free.height - fw * fh, std::min(lw, lh)};
    else
        return {free.y + fh, free.x};
}

template<MaxRectsBin::Rule rule>
std::optional<MaxRectsBin::Fit> findBy(const std::vector<Rect> &freeRects, Size footprint, bool mayRotate)
{
    const double t = MaxRectsBin::kTolerance;
    const Size candidates[2] = {footprint, footprint.transposed()};
    const int candidateCount = mayRotate ? 2 : 1;

    std::optional<MaxRectsBin::Fit> best;
    Score bestScore{0, 0};
    for (const Rect &free : freeRects) {
        for (int k = 0; k < candidateCount; ++k) {
            const double fw = candidates[k].width;
            const double fh = candidates[k].height;
            if (!(fw <= free.width + t && fh <= free.height + t))
                continue;
            const Score s = score<rule>(free, fw, fh);
            // Strictly better only, so the first of equal candidates stays.
            if (!best || s.primary < bestScore.primary
                || (s.primary == bestScore.primary && s.secondary < bestScore.secondary)) {
                best = MaxRectsBin::Fit{{free.x, free.y, fw, fh}, k == 1};
                bestScore = s;
            }
        }
    }
    return best;
}

// Without tolerance: edges may coincide.
inline bool contains(const Rect &outer, const Rect &inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width
        && inner.y + inner.height <= outer.y + outer.height;
}

} // namespace

MaxRectsBin::MaxRectsBin(double width, double height)
    : m_free{Rect{0, 0, width, height}}
{
}

std::optional<MaxRectsBin::Fit> MaxRectsBin::find(Size footprint, bool mayRotate, Rule rule) const
{
    switch (rule) {
    case Rule::bestShortSide:
        return findBy<Rule::bestShortSide>(m_free, footprint, mayRotate);
    case Rule::bestLongSide:
        return findBy<Rule::bestLongSide>(m_free, footprint, mayRotate);
    case Rule::bestArea:
        return findBy<Rule::bestArea>(m_free, footprint, mayRotate);
    case Rule::bottomLeft:
        break;
    }
    return findBy<Rule::bottomLeft>(m_free, footprint, mayRotate);
}

void MaxRectsBin::occupy(const Rect &used)
{
    const double t = kTolerance;
    const double uMinX = used.x;
    const double uMinY = used.y;
    const double uMaxX = used.x + used.width;
    const double uMaxY = used.y + used.height;

    m_next.clear();
    m_isNew.clear();
    bool split = false;
    for (const Rect &f : m_free) {
        const double fMaxX = f.x + f.width;
        const double fMaxY = f.y + f.height;
        if (!(uMinX < fMaxX - t && uMaxX > f.x + t && uMinY < fMaxY - t && uMaxY > f.y + t)) {
            m_next.push_back(f);
            m_isNew.push_back(0);
            continue;
        }
        split = true;
        if (uMinX > f.x + t) {
            m_next.push_back({f.x, f.y, uMinX - f.x, f.height});
            m_isNew.push_back(1);
        }
        if (uMaxX < fMaxX - t) {
            m_next.push_back({uMaxX, f.y, fMaxX - uMaxX, f.height});
            m_isNew.push_back(1);
        }
        if (uMinY > f.y + t) {
            m_next.push_back({f.x, f.y, f.width, uMinY - f.y});
            m_isNew.push_back(1);
        }
        if (uMaxY < fMaxY - t) {
            m_next.push_back({f.x, uMaxY, f.width, fMaxY - uMaxY});
            m_isNew.push_back(1);
        }
    }
    if (!split)
        return; // nothing overlapped: the list is unchanged
    m_free.swap(m_next);
    prune();
}

// Rectangle i goes when another rectangle j contains it and j comes first or
// is larger, so of equal rectangles the first stays. Equal means equal edges:
// two rectangles with the same edges must not remove each other.
//
// The rectangles kept unchanged by occupy came out of the previous prune, so
// none of them contains another; only pairs with a new remainder can remove
// anything, which keeps this linear in the list per remainder.
void MaxRectsBin::prune()
{
    const std::size_t n = m_free.size();
    m_newIndices.clear();
    for (std::size_t i = 0; i < n; ++i) {
        if (m_isNew[i])
            m_newIndices.push_back(static_cast<std::uint32_t>(i));
    }

    auto removes = [this](std::size_t j, std::size_t i) {
        return j != i && contains(m_free[j], m_free[i]) && (j < i || !contains(m_free[i], m_free[j]));
    };

    m_next.clear();
    for (std::size_t i = 0; i < n; ++i) {
        bool removed = false;
        if (m_isNew[i]) {
            for (std::size_t j = 0; j < n && !removed; ++j)
                removed = removes(j, i);
        } else {
            for (std::uint32_t j : m_newIndices) {
                if (removes(j, i)) {
                    removed = true;
                    break;
                }
            }
        }
        if (!removed)
            m_next.push_back(m_free[i]);
    }
    m_free.swap(m_next);
}

} // namespace cartolo
