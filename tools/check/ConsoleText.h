#pragma once

// Makes standard output and standard error write UTF-8 text so that a console
// shows it: on Windows, a stream that is a console is written through the
// console's wide-character call, since the console would read UTF-8 bytes in
// its own code page (437 or 1252) and show "Ã¶" for "ö"; a stream that is a
// file or a pipe keeps the UTF-8 bytes. Elsewhere terminals take UTF-8, and
// nothing changes. Call once at start, before anything is written. One file
// per platform.
void WriteUtf8ToConsoles();
