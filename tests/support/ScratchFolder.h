#pragma once

// A fresh folder of its own for the files a test writes and reads, removed with everything in it afterwards;
// it can also be the working directory while it lives (the game reads its data relative to it).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = testing::TempDir() + "maze-scratch-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
        }
        root = name.data();
    }

    ~ScratchFolder()
    {
        if (!previous.empty()) {
            std::filesystem::current_path(previous);
        }
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder itself.
    const std::filesystem::path& Root() const { return root; }
    // The full path of `name` inside the folder.
    std::string Path(const std::string& name) const { return (root / name).string(); }

    // Writes `bytes` to `name` (folders made as needed) and returns its full path.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path file = root / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

    // Makes the folder the working directory until the folder goes away.
    void Enter()
    {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(root);
    }

private:
    std::filesystem::path root;
    std::filesystem::path previous;
};
