/*
 * Runs transfers over one libcurl handle, with Qt devices as the source and target of the data.
 * Each transfer starts with `prepare`, which wipes earlier options; then come `receiveInto`,
 * `sendFrom` or `set`, and at last `perform`. The handle keeps only pointers to the devices, so
 * they must live until `perform` returns.
 */
#include "platform/net/curl_session.h"

#include "platform/error.h"

namespace kovanta {
namespace {

// Without a target the data is dropped but reported as taken. Any count below the one offered
// makes libcurl abort, so a failed write, -1, is turned into 0.
size_t receive(char* bytes, size_t, size_t count, void* target)
{
    if (!target)
        return count;
    return std::max<qint64>(0, static_cast<QIODevice*>(target)->write(bytes, count));
}

size_t supply(char* bytes, size_t size, size_t count, void* source)
{
    const qint64 read = source ? static_cast<QIODevice*>(source)->read(bytes, size * count) : 0;
    // Zero would mean a regular end of the data, so a failed read must abort the transfer instead.
    return read < 0 ? CURL_READFUNC_ABORT : read;
}

} // namespace

CurlList::CurlList(const QStringList& entries)
{
    // libcurl copies the text, so the temporary bytes may go at once.
    for (const QString& entry : entries)
        m_list = curl_slist_append(m_list, entry.toUtf8().constData());
}

CurlSession::CurlSession(std::chrono::seconds patience) : m_handle(curl_easy_init()), m_patience(patience.count())
{
    if (!m_handle)
        throw Error(ErrorCode::Network, "Nepodařilo se připravit síťové spojení.");
}

void CurlSession::prepare(const QByteArray& url)
{
    // The reset clears the options but keeps open connections. The limits set below concern
    // silence and not the whole time: a long transfer goes on as long as data keeps flowing.
    curl_easy_reset(m_handle);
    set(CURLOPT_URL, url.constData());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, m_patience);
    set(CURLOPT_SERVER_RESPONSE_TIMEOUT, m_patience);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, m_patience);
    // Left to itself, libcurl would use the standard output and input.
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, nullptr);
    set(CURLOPT_READFUNCTION, supply);
    set(CURLOPT_READDATA, nullptr);
}

void CurlSession::receiveInto(QIODevice& target)
{
    set(CURLOPT_WRITEDATA, &target);
}

// The size announced is that of the whole device, so the device should stand at its beginning.
void CurlSession::sendFrom(QIODevice& source)
{
    set(CURLOPT_UPLOAD, 1L);
    set(CURLOPT_READDATA, &source);
    set(CURLOPT_INFILESIZE_LARGE, curl_off_t(source.size()));
}

CURLcode CurlSession::perform()
{
    return curl_easy_perform(m_handle);
}

long CurlSession::responseCode() const
{
    // Stays 0 when no answer has come.
    long code = 0;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

} // namespace kovanta
