#include "catalogue_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fixture {

namespace {

void Put(std::string& line, std::size_t offset, std::size_t width, const std::string& text) {
    line.replace(offset, std::min(width, text.size()), text.substr(0, width));
}

}  // namespace

std::string Record(int z, char stage, const std::string& intensity, const std::string& remarks,
                   const std::string& wavelength, char medium) {
    std::string line(60, ' ');
    char number[3];
    std::snprintf(number, sizeof number, "%2d", z);
    Put(line, 0, 2, number);
    line[4] = stage;
    Put(line, 6, 6, intensity);
    Put(line, 12, 4, remarks);
    Put(line, 17, 10, wavelength);
    line[28] = medium;
    line[58] = '\r';
    line[59] = '\n';
    return line;
}

std::string TempDir(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "iridane-catalogue" /
                                (std::string(info->test_suite_name()) + "." + info->name() + "." + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string WriteFile(const std::string& dir, const std::string& content, const std::string& name) {
    const std::string path = (std::filesystem::path(dir) / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

}  // namespace fixture
