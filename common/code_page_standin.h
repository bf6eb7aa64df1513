// What tests set of the stand-in ANSI code page.
#pragma once

// The code page the stand-in models from now on: 1252 (western European,
// the default), 1251 (Cyrillic), 1250 (Central European), 1258
// (Vietnamese), 932 (Japanese) and 949 (Korean), both double-byte, or
// 65001 (UTF-8).
void standin_set_code_page(unsigned code_page);
unsigned standin_code_page();
