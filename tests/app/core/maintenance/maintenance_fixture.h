#pragma once

#include "app/core/maintenance/maintenance.h"
#include "platform/files/files.h"
#include "support/office.h"

namespace kovanta {

/// Gives every table two rows with a value in every field, and a counter that is ahead of them.
void fillEveryTable(Database& database);

/// Every row and every counter.
QString stateOf(Database& database);

/// Runs a maintenance operation, answering its questions.
bool answering(Workstation& station, bool (*operation)(Context&), std::deque<Answer> answers);

/// An office with data in every table.
class MaintenanceTest : public OfficeTest
{
protected:
    MaintenanceTest() { fillEveryTable(db); }

    std::string said() { return prompts.takeSaid().toStdString(); }
    /// Runs the operation in another process, which dies at the first live statement that begins with `statement`.
    void crashAt(const QString& statement, bool (*operation)(Context&), const std::deque<Answer>& answers);
    /// The same, at the first live statement for which `crashes` is true.
    void crashWhen(const std::function<bool(const QString&)>& crashes, bool (*operation)(Context&),
                   const std::deque<Answer>& answers);
    /// Runs the checks in another process, on whose disk no file can grow beyond `room` bytes.
    void withFullDisk(const std::function<void(Workstation&)>& checks, qint64 room = 20'000);

private:
    void inOtherProcess(const std::function<void(Workstation&)>& work, bool crashes);
};

} // namespace kovanta
