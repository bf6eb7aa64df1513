// A fresh module under one ANSI code page: the tests run only where that
// code page can be had (always natively; on Windows, where the run was
// started with it), and the stand-in's default comes back afterwards.
#pragma once

#include "tests/module_fixture.h"
#include "tests/system.h"

struct on_code_page : module_fixture {
    explicit on_code_page(unsigned code_page) : code_page(code_page) {}
    void SetUp() override
    {
        module_fixture::SetUp();
        if (!use_ansi_code_page(code_page))
            GTEST_SKIP() << "runs where the ANSI code page is " << code_page;
    }
    void TearDown() override
    {
        restore_ansi_code_page();
        module_fixture::TearDown();
    }
    const unsigned code_page;
};
