// A fresh module under one ANSI code page: the tests run only where that
// code page can be had (always natively; on Windows, where the run was
// started with it), and the stand-in's default comes back afterwards.
#pragma once

#include "tests/module_fixture.h"
#include "tests/system.h"

template <unsigned code_page>
struct on_code_page : module_fixture {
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
};
