#pragma once

// The C library's locale set to a language's own, as the window sets the user's (Qt calls
// setlocale(LC_ALL, "") at start). The locale is compiled from glibc's sources into a folder of
// the build tree (LOCPATH), once for every later run, so that no locale needs to be installed on
// the machine; without the sources (Debian's locales package) or localedef, active() is false and
// the test says so.

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace corvale::testing {

class CLibraryLocale {
public:
    // `name` as glibc names a locale's source, e.g. "de_DE".
    explicit CLibraryLocale(const std::string& name)
    {
        const std::string locale = name + ".UTF-8";
        const std::filesystem::path& folder = Folder::get().path;
        if (!std::filesystem::exists(folder / locale)) {
            // Compiled under a name of this process's own and renamed whole: tests running side by
            // side may compile the same locale, and none may read one half written.
            const std::filesystem::path partial = folder / (locale + ".partial-" + std::to_string(::getpid()));
            const std::string command = "localedef -i " + name + " -f UTF-8 '" + partial.string() + "' >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0)
                return;
            std::error_code error;
            std::filesystem::rename(partial, folder / locale, error);
            if (error)
                std::filesystem::remove_all(partial, error); // another process was first
        }
        ::setenv("LOCPATH", folder.c_str(), 1);
        m_active = std::setlocale(LC_ALL, locale.c_str()) != nullptr;
    }
    ~CLibraryLocale()
    {
        std::setlocale(LC_ALL, "C");
        ::unsetenv("LOCPATH");
    }
    CLibraryLocale(const CLibraryLocale&) = delete;
    CLibraryLocale& operator=(const CLibraryLocale&) = delete;

    bool active() const { return m_active; }

private:
    // The build tree's, kept between runs; outside a build, one of the process's own that goes
    // when it ends.
    struct Folder {
        std::filesystem::path path;
        bool own = false;
        Folder()
        {
#ifdef CORVALE_TEST_LOCALES_DIR
            path = CORVALE_TEST_LOCALES_DIR;
#else
            path = std::filesystem::temp_directory_path() / ("corvale-test-locales-" + std::to_string(::getpid()));
            own = true;
#endif
            std::error_code ignored;
            std::filesystem::create_directories(path, ignored);
        }
        ~Folder()
        {
            std::error_code ignored;
            if (own)
                std::filesystem::remove_all(path, ignored);
        }
        static Folder& get()
        {
            static Folder folder;
            return folder;
        }
    };

    bool m_active = false;
};

} // namespace corvale::testing
