#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kovanta {

/// What a folder transfer shows while it works; it closes with this object. This base shows nothing.
class TransferView
{
public:
    enum class Picture { UnderWay, Success, Failure };

    virtual ~TransferView() = default;

    /// Adds a line; unless it is new, in place of the last one.
    virtual void zapis(bool /*isNew*/, const QString& /*text*/, Picture) {}
    /// The status bar: section 1 is the running text, section 2 the time.
    virtual void showStatus(int /*section*/, const QString& /*text*/) {}
    /// Keeps the result on the screen until the user closes it.
    virtual void waitUntilClosed() {}
};

using OpenTransferView = std::function<std::unique_ptr<TransferView>()>;

} // namespace kovanta
