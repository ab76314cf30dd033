#include "platform/files/file_claim.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace kovanta {

std::unique_ptr<FileClaim> FileClaim::tryTake(const QString& path)
{
    const int handle = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (handle < 0)
        return nullptr;
    // A lock of the open file, not of the process: two claims in one process keep each other out too.
    struct flock whole = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0};
    if (fcntl(handle, F_OFD_SETLK, &whole) != 0) {
        close(handle);
        return nullptr;
    }
    return std::unique_ptr<FileClaim>(new FileClaim(handle));
}

FileClaim::~FileClaim()
{
    close(m_handle);
}

} // namespace kovanta
