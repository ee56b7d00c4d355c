// The main loop, with its idle step that offers the next round.
#pragma once

void run_main_loop(); // passes until Escape, the close button or a declined replay
