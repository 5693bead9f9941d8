#pragma once

// The C library's locale set to a language's own, as the window sets the user's (Qt calls
// setlocale(LC_ALL, "") at start). The locale is compiled from glibc's sources, once per test
// process, into a folder of the process's own (LOCPATH), so that no locale needs to be installed
// on the machine; without the sources (Debian's locales package) or localedef, active() is false
// and the test says so.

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
            const std::string command = "localedef -i " + name + " -f UTF-8 '" + (folder / locale).string()
                + "' >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0)
                return;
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
    // Tests running side by side each make their own; it goes when the process ends.
    struct Folder {
        std::filesystem::path path;
        Folder()
            : path(std::filesystem::temp_directory_path() / ("corvale-test-locales-" + std::to_string(::getpid())))
        {
            std::error_code ignored;
            std::filesystem::create_directories(path, ignored);
        }
        ~Folder()
        {
            std::error_code ignored;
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
