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
    m_origin.clear();
    bool split = false;
    for (const Rect &f : m_free) {
        const double fMaxX = f.x + f.width;
        const double fMaxY = f.y + f.height;
        if (!(uMinX < fMaxX - t && uMaxX > f.x + t && uMinY < fMaxY - t && uMaxY > f.y + t)) {
            m_next.push_back(f);
            m_origin.push_back(Origin::kept);
            continue;
        }
        split = true;
        if (uMinX > f.x + t) {
            m_next.push_back({f.x, f.y, uMinX - f.x, f.height});
            m_origin.push_back(Origin::remainder);
        }
        // The far edges of these two are sums again and may round past the
        // parent's; see prune.
        if (uMaxX < fMaxX - t) {
            const Rect right{uMaxX, f.y, fMaxX - uMaxX, f.height};
            m_next.push_back(right);
            m_origin.push_back(right.x + right.width > fMaxX ? Origin::strayRemainder : Origin::remainder);
        }
        if (uMinY > f.y + t) {
            m_next.push_back({f.x, f.y, f.width, uMinY - f.y});
            m_origin.push_back(Origin::remainder);
        }
        if (uMaxY < fMaxY - t) {
            const Rect far{f.x, uMaxY, f.width, fMaxY - uMaxY};
            m_next.push_back(far);
            m_origin.push_back(far.y + far.height > fMaxY ? Origin::strayRemainder : Origin::remainder);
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
// Only pairs with a new remainder need comparing. The rectangles kept
// unchanged came out of the previous prune, so none contains another. Nor can
// a remainder contain one of them: it lies inside its parent, which did not.
// The one exception is a remainder whose far edge rounded past its parent's;
// such a stray one is compared with the unchanged rectangles as well. (Had a
// removed remainder contained an unchanged rectangle, so would the survivor
// that contains it.)
void MaxRectsBin::prune()
{
    const std::size_t n = m_free.size();
    m_edges.resize(n);
    m_newIndices.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const Rect &r = m_free[i];
        m_edges[i] = {r.x, r.y, r.x + r.width, r.y + r.height};
        if (m_origin[i] != Origin::kept)
            m_newIndices.push_back(static_cast<std::uint32_t>(i));
    }

    const Edges *e = m_edges.data();
    // Containment without tolerance: edges may coincide.
    auto removes = [e](std::size_t j, std::size_t i) {
        const Edges &o = e[j];
        const Edges &r = e[i];
        if (!(o.minX <= r.minX && o.minY <= r.minY && r.maxX <= o.maxX && r.maxY <= o.maxY))
            return false;
        const bool equal = o.minX == r.minX && o.minY == r.minY && r.maxX == o.maxX && r.maxY == o.maxY;
        return j != i && (j < i || !equal);
    };

    m_removed.assign(n, 0);
    for (std::uint32_t i : m_newIndices) {
        // Containers are most often remainders of the same occupy: try those first.
        bool gone = false;
        for (std::uint32_t j : m_newIndices) {
            if (removes(j, i)) {
                gone = true;
                break;
            }
        }
        for (std::size_t j = 0; j < n && !gone; ++j)
            gone = m_origin[j] == Origin::kept && removes(j, i);
        m_removed[i] = gone;
    }
    for (std::uint32_t j : m_newIndices) {
        if (m_origin[j] != Origin::strayRemainder || m_removed[j])
            continue;
        for (std::size_t i = 0; i < n; ++i) {
            if (m_origin[i] == Origin::kept && removes(j, i))
                m_removed[i] = 1;
        }
    }

    m_next.clear();
    for (std::size_t i = 0; i < n; ++i) {
        if (!m_removed[i])
            m_next.push_back(m_free[i]);
    }
    m_free.swap(m_next);
}

} // namespace cartolo
