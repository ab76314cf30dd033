#pragma once

#include "support/office.h"

namespace kovanta {

/// A reader of something that comes from outside. Whatever its files hold, it may refuse them with an `Error`, but
/// never crash, hang, or blame the program itself.
struct FuzzTarget
{
    QString name;
    /// In the working folder. An input is their contents with a separator between them.
    QStringList files;
    /// Makes sound files, for the fuzzer to start from.
    std::function<void(Workstation&)> write;
    std::function<void(Workstation&)> read;
};

std::vector<FuzzTarget> tableTargets();
std::vector<FuzzTarget> textTargets();
std::vector<FuzzTarget> bankTargets();
std::vector<FuzzTarget> fuzzTargets();

/// An office in which one target is fed.
class FuzzBench
{
public:
    explicit FuzzBench(FuzzTarget target);

    QByteArray soundInput();
    /// False when the reader refused the input, by an `Error` or by a warning to the user.
    bool accepts(const QByteArray& input);

private:
    FuzzTarget m_target;
    Office m_office;
    Workstation m_station{m_office};
};

} // namespace kovanta
