#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace corvale::testing {

// A sound server that takes the connection and never answers: a socket that listens and is never
// read, so connections wait in its backlog. PULSE_SERVER points at it while it lives.
class SilentServer {
public:
    explicit SilentServer(const std::string& path)
        : m_path(path)
    {
        ::unlink(m_path.c_str());
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_socket, 4), 0);
        const char* saved = std::getenv("PULSE_SERVER");
        m_previous = saved ? saved : "";
        setenv("PULSE_SERVER", ("unix:" + m_path).c_str(), 1);
    }
    ~SilentServer()
    {
        setenv("PULSE_SERVER", m_previous.c_str(), 1);
        ::close(m_socket);
        ::unlink(m_path.c_str());
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

private:
    std::string m_path;
    std::string m_previous;
    int m_socket = -1;
};

} // namespace corvale::testing
