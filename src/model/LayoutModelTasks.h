#pragma once

// Background jobs of the model: the work runs on the model's pool with copied
// values; its result comes back to the GUI thread, where `done` sees it.
// `loadingCount` is raised for the whole time, whatever the outcome.

#include "model/LayoutModel.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>

namespace cartolo {

template <typename Work, typename Done>
void LayoutModel::runLoading(Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    setLoadingCount(m_loadingCount + 1);
    auto *watcher = new QFutureWatcher<Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, done = std::move(done)]() mutable {
        Result result = watcher->result();
        watcher->deleteLater();
        setLoadingCount(m_loadingCount - 1);
        done(std::move(result));
    });
    watcher->setFuture(QtConcurrent::run(&m_pool, std::move(work)));
}

} // namespace cartolo
