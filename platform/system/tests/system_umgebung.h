// A fresh settings, runtime, cache and temporary folder for every test, and a way to run one test
// of this program as a second process.
#pragma once

#include "testing/test_hilfen.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

class TSystemUmgebung : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Konfig() const { return verz_.Pfad() + "/konfig"; }
    std::string Laufzeit() const { return verz_.Pfad() + "/laufzeit"; }
    std::string Temp() const { return verz_.Pfad() + "/tmp"; }
    std::string Cache() const { return verz_.Pfad() + "/cache"; }
    std::string Datei(const std::string& name) const { return verz_.Datei(name); }

private:
    TTestVerzeichnis verz_;
    std::map<std::string, std::string> alt_;
};

// Runs the disabled test `name` (e.g. "Kind.DISABLED_Schreiben") of this program as its own
// process with the given extra environment, waits for it and returns its exit code (-1 when it
// could not be started or was killed).
int KindTestAusfuehren(const std::string& name, const std::map<std::string, std::string>& umgebung);

// The same, started in the background; the process id is returned (or -1).
int KindTestStarten(const std::string& name, const std::map<std::string, std::string>& umgebung);
int KindTestAbwarten(int pid);
