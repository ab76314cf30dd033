#pragma once

#include <QIODevice>
#include <curl/curl.h>

#include <chrono>

namespace kovanta {

/// A list of texts in the form in which libcurl takes it.
class CurlList
{
public:
    explicit CurlList(const QStringList& entries);
    ~CurlList() { curl_slist_free_all(m_list); }
    CurlList(const CurlList&) = delete;

    curl_slist* get() const { return m_list; }

private:
    curl_slist* m_list = nullptr;
};

/// One libcurl handle, which keeps its connection from one transfer to the next.
class CurlSession
{
public:
    /// A transfer fails when the server is silent for `patience`.
    explicit CurlSession(std::chrono::seconds patience);
    ~CurlSession() { curl_easy_cleanup(m_handle); }
    CurlSession(const CurlSession&) = delete;

    /// Starts describing a transfer; the options of the last one are forgotten.
    void prepare(const QByteArray& url);
    template <class T>
    void set(CURLoption option, T value)
    {
        curl_easy_setopt(m_handle, option, value);
    }
    void receiveInto(QIODevice& target);
    void sendFrom(QIODevice& source);
    CURLcode perform();
    /// The status line's code of the last answer.
    long responseCode() const;

private:
    CURL* m_handle;
    long m_patience;
};

} // namespace kovanta
