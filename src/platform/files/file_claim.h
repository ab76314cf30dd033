#pragma once

#include <QString>

#include <memory>

namespace kovanta {

/// An exclusive lock on a file, which it creates when it is missing. It is held until the object ends, and ends with
/// its process however that dies, so a claim that can be taken belongs to nobody.
class FileClaim
{
public:
    /// Null while another holder, in this process or another, has the file.
    static std::unique_ptr<FileClaim> tryTake(const QString& path);
    ~FileClaim();
    FileClaim(const FileClaim&) = delete;

private:
    explicit FileClaim(int handle) : m_handle(handle) {}

    int m_handle;
};

} // namespace kovanta
