#pragma once

// Reads config.json and, only when the whole read succeeded, makes it the config
// document in force. Every failure is thrown and leaves the previous document.
// Reloads run one at a time: one that starts while another is in progress
// waits for it, then reads the file afresh.
void ReadConfig();
